#include "platform/transcript.h"

#include "base/signs.h"

namespace trig {
namespace {

TranscriptListener* gListener = nullptr;
int gOpenCalls = 0;

}  // namespace

void SetTranscriptListener(TranscriptListener* listener) { gListener = listener; }

PrintCall::PrintCall(const PictureBox& surface, const std::function<std::string()>& describe) {
  if (gListener && gOpenCalls == 0) {
    if (const std::string text = describe(); !text.empty()) gListener->Printed(surface, text);
  }
  ++gOpenCalls;
}

PrintCall::~PrintCall() { --gOpenCalls; }

void ReportCutText(std::string_view text) {
  if (gListener) gListener->Cut(SignsToUtf8(text));
}

}  // namespace trig
