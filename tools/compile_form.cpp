// Compiles a stored form's text into the form the reader takes without parsing it, with the
// reader's own parser, so the two cannot read a form differently.
// usage: compile_form TEXT_FORM COMPILED_FORM
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/streaming/compiled_form.h"
#include "platform/system/exception.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: compile_form TEXT_FORM COMPILED_FORM\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "compile_form: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    std::string compiled;
    try {
        compiled = dw::CompiledForm::Write(dw::FormParser::Parse(text));
    } catch (const Exception& e) {
        std::cerr << argv[1] << ": " << e.Message << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(compiled.data(), static_cast<std::streamsize>(compiled.size()));
    out.close();
    if (!out) {
        std::cerr << "compile_form: cannot write " << argv[2] << "\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
