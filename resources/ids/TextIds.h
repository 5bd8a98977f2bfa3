#pragma once
// The numbers of the string-table texts: the one home of each number, used by the string
// table, the code that loads a text and the tests that expect it.

namespace talvikko::text_id {

}  // namespace talvikko::text_id
