#include "platform/FoglioDiCalcolo.h"

#include <QLibrary>
#include <mutex>

namespace platform {

const XlsxLibrary *xlsxLibrary()
{
    static XlsxLibrary functions{};
    static bool loaded = false;
    static std::once_flag once;
    // Loaded once, whichever thread writes the first workbook.
    std::call_once(once, [] {
        QLibrary library(QStringLiteral(BOLMERIS_XLSXWRITER_LIBRARY));
        if (!library.load())
            return;
        bool all = true;
        const auto resolve = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        resolve(functions.workbook_new_opt, "workbook_new_opt");
        resolve(functions.workbook_add_worksheet, "workbook_add_worksheet");
        resolve(functions.workbook_add_format, "workbook_add_format");
        resolve(functions.format_set_bold, "format_set_bold");
        resolve(functions.worksheet_write_string, "worksheet_write_string");
        resolve(functions.worksheet_write_number, "worksheet_write_number");
        resolve(functions.worksheet_set_column, "worksheet_set_column");
        resolve(functions.workbook_close, "workbook_close");
        // The library stays loaded: QLibrary never unloads it on destruction.
        loaded = all;
    });
    return loaded ? &functions : nullptr;
}

} // namespace platform
