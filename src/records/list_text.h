#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The characters of a list: how they were encoded, and how a message quotes them.
namespace trig {

// Whether the byte may belong to a password, and so must never be shown nor read as text, one for
// each byte of a list.
using Secrets = std::vector<bool>;

// How a sentence says that the list was saved as UTF-8, where it was: what follows the file's
// name. Secret bytes are passed over, since a password may look like UTF-8 by chance.
std::optional<std::string> SavedAsUtf8(std::string_view bytes, const Secrets& secrets);

// Part of a list, in quotes, as a message shows it: a secret byte as a star, and a control
// character by its code, never as it is. A long part is cut short.
std::string QuoteOf(std::string_view bytes, const Secrets& secrets, std::size_t from,
                    std::size_t count);

}  // namespace trig
