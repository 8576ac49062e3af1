/*
 * Fills a table of libxlsxwriter functions by name through lateFunctions(), which gives callers
 * the whole table or null.
 */
#include "platform/FoglioDiCalcolo.h"

#include "platform/LateLibrary.h"

namespace platform {

const XlsxLibrary *xlsxLibrary()
{
    return lateFunctions<XlsxLibrary>(
        QStringLiteral(BOLMERIS_XLSXWRITER_LIBRARY), [](LateLibrary &l, XlsxLibrary &f) {
            // Each name must match its field: the address found is cast to the field's type, so a
            // mismatch would compile and call the wrong function.
            l.resolve(f.workbook_new_opt, "workbook_new_opt");
            l.resolve(f.workbook_add_worksheet, "workbook_add_worksheet");
            l.resolve(f.workbook_add_format, "workbook_add_format");
            l.resolve(f.format_set_bold, "format_set_bold");
            l.resolve(f.worksheet_write_string, "worksheet_write_string");
            l.resolve(f.worksheet_write_number, "worksheet_write_number");
            l.resolve(f.worksheet_set_column, "worksheet_set_column");
            l.resolve(f.workbook_close, "workbook_close");
        });
}

} // namespace platform
