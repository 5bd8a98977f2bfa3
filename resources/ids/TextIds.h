#pragma once
// The numbers of the string-table texts: the one home of each number, used by the string
// table, the code that loads a text and the tests that expect it.

namespace talvikko::text_id {

// Saving over a file that exists: the question shown under the file's name, and its caption.
inline constexpr int kReplaceFile = 300;
inline constexpr int kReplaceFileCaption = 301;

}  // namespace talvikko::text_id
