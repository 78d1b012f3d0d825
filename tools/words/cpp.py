"""Writes the C++ tables the game carries (src/host/internal/*Table.cpp), as the word writers need.

    string(TEXT) -> a `std::string_view` literal of TEXT
    write_table(PATH, NOTE, BODY, ACCESSORS) -> writes the file: NOTE (comment lines saying how it
        was written), the tables' BODY inside an unnamed namespace, then the ACCESSORS, all in
        namespace host::tables and left alone by clang-format
"""


def string(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\0":
            out.append('\\0"\n        "')  # a NUL ends no literal: the next one begins after it
        else:
            out.append(ch)
    return '"' + "".join(out) + '"sv'


def write_table(path, note, body, accessors):
    lines = [f"// {line}" for line in note]
    lines += ["// clang-format off", '#include "host/internal/WordTables.h"', "", "namespace host::tables {", "",
              "namespace {", "", "using namespace std::string_view_literals;", ""]
    lines += body
    lines += ["", "} // namespace", ""]
    lines += accessors
    lines += ["", "} // namespace host::tables", "// clang-format on", ""]
    path.write_text("\n".join(lines), encoding="utf-8")
