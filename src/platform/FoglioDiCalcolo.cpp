#include "platform/FoglioDiCalcolo.h"

#ifdef BOLMERIS_HAVE_XLSXWRITER

#include <QLibrary>
#include <mutex>

namespace platform {

const LibreriaXlsx *libreriaXlsx()
{
    static LibreriaXlsx funzioni{};
    static bool caricata = false;
    static std::once_flag una;
    // Loaded once, whichever thread writes the first workbook.
    std::call_once(una, [] {
        QLibrary libreria(QStringLiteral(BOLMERIS_XLSXWRITER_LIBRARY));
        if (!libreria.load())
            return;
        bool tutte = true;
        const auto risolvi = [&](auto &funzione, const char *nome) {
            funzione = reinterpret_cast<std::remove_reference_t<decltype(funzione)>>(libreria.resolve(nome));
            tutte = tutte && funzione;
        };
        risolvi(funzioni.workbook_new_opt, "workbook_new_opt");
        risolvi(funzioni.workbook_add_worksheet, "workbook_add_worksheet");
        risolvi(funzioni.workbook_add_format, "workbook_add_format");
        risolvi(funzioni.format_set_bold, "format_set_bold");
        risolvi(funzioni.worksheet_write_string, "worksheet_write_string");
        risolvi(funzioni.worksheet_write_number, "worksheet_write_number");
        risolvi(funzioni.worksheet_set_column, "worksheet_set_column");
        risolvi(funzioni.workbook_close, "workbook_close");
        // The library stays loaded: QLibrary never unloads it on destruction.
        caricata = tutte;
    });
    return caricata ? &funzioni : nullptr;
}

} // namespace platform

#endif // BOLMERIS_HAVE_XLSXWRITER
