#pragma once
// "Write to file": the printout of the context written as a text file, each line of the
// printout one line of the file (CR LF), each text on it preceded by a TAB, in UTF-8. An existing file
// of that name is replaced.

#include <filesystem>
#include <iosfwd>

#include "printouts/PrintContext.h"

namespace talvikko {

enum class TextFileResult { Written, NotCreated, NotWritten };

// Runs the printout in file mode into the stream.
void WritePrintoutText(PrintContext& context, std::ostream& out);

// Creates the file and writes the printout into it; the file is closed in every case.
TextFileResult WriteTextFile(PrintContext& context, const std::filesystem::path& path);

}  // namespace talvikko
