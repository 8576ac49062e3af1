#pragma once
// The spreadsheet writer, libxlsxwriter, loaded the first time a workbook is
// written rather than when the program starts: the program starts without it
// (and without the zip and cryptography libraries it brings).
//
//     const platform::XlsxLibrary *x = platform::xlsxLibrary();
//     if (!x)
//         return false;                      // not installed: nothing written
//     lxw_workbook *wb = x->workbook_new_opt(path, &options);
#include <xlsxwriter.h>

namespace platform {

// The functions the program uses, as the library's header declares them.
struct XlsxLibrary {
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::workbook_close) workbook_close;
};

// The library, loaded on the first call and kept; null when it cannot be
// loaded or lacks one of the functions.
const XlsxLibrary *xlsxLibrary();

} // namespace platform
