// Opens a binary project file and prints its trial balance as at today with every
// sub-account on its own row: the whole run of a statement from disk to text, without a
// window, for timing against other tools.
//   statements_file PROJECT.cvn [PASSWORD]
#include "StatementsFileRun.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: statements_file PROJECT.cvn [PASSWORD]\n");
        return 2;
    }
    std::optional<QString> password;
    if (argc == 3) password = QString::fromLocal8Bit(argv[2]);
    const StatementsFileResult result = RunStatementsFile(QString::fromLocal8Bit(argv[1]), password, DateSerials::Today());
    if (result.exitCode != 0) {
        std::fprintf(stderr, "statements_file: %s\n", result.error.toLocal8Bit().constData());
        return result.exitCode;
    }
    const size_t size = static_cast<size_t>(result.output.size());
    if (std::fwrite(result.output.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "statements_file: output could not be written\n");
        return 1;
    }
    return 0;
}
