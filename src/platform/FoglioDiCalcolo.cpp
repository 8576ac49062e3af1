#include "platform/FoglioDiCalcolo.h"

#ifdef BOLMERIS_HAVE_XLSXWRITER

#include "platform/LateLibrary.h"

namespace platform {

const LibreriaXlsx *libreriaXlsx()
{
    return lateFunctions<LibreriaXlsx>(
        QStringLiteral(BOLMERIS_XLSXWRITER_LIBRARY), [](LateLibrary &l, LibreriaXlsx &f) {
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

#endif // BOLMERIS_HAVE_XLSXWRITER
