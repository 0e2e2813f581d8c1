#pragma once

#include <functional>
#include <string>
#include <string_view>

// Lets tools and tests read what is printed, as it is printed. The program itself has no listener.
namespace trig {

class PictureBox;

class TranscriptListener {
 public:
  virtual ~TranscriptListener() = default;
  virtual void Printed(const PictureBox& surface, const std::string& utf8) = 0;
  // Some of the text's ink fell outside its surface.
  virtual void Cut(const std::string& utf8) = 0;
};

void SetTranscriptListener(TranscriptListener* listener);

// Every print routine opens with one of these. Only the outermost is reported, so a paragraph or
// a fraction is one entry however it is put together.
class PrintCall {
 public:
  PrintCall(const PictureBox& surface, const std::function<std::string()>& describe);
  PrintCall(const PrintCall&) = delete;
  ~PrintCall();
};

void ReportCutText(std::string_view text);

}  // namespace trig
