#pragma once
// The invoice print: the template filled from the invoice editor, printed
// once per copy, each copy a job of its own on the program's current printer.
#include "printing/Modulo.h"

#include <functional>
#include <memory>

class QWidget;
class frmFattura;
namespace platform {
class Surface;
}

namespace printing {

// The recipient line: company alone, "company di surname name", or
// "surname name" (texts trimmed by the caller).
QString destinatario(const QString &ditta, const QString &cognome, const QString &nome);

// Fills the template's texts from the editor's boxes, each trimmed.
void compilaFattura(Modulo &m, const frmFattura &f);

// "Logo.bmp" of the program folder, read as every picture is (upright), as
// much as a logo box of `box` pixels shows: its top-left corner. A null image
// when missing, unreadable or too large.
QImage logoIntestazione(QSize box);

// The number of copies in the copies box: its leading number, rounded half
// to even; 0 when there is none or it is beyond 16 bits.
int numeroCopie(const QString &testo);

// Where each copy goes: a surface for copy n (from 1), or nullptr when the
// print is to stop without a word.
using Stampante = std::function<std::shared_ptr<platform::Surface>(int copia)>;
// The current printer. The PDF-file printer asks for the file name here, once
// (empty result: the user cancelled): copy 1 goes into it, copy n into
// "name (n).pdf". `file`, when given, receives the chosen file's name (empty
// for a printer).
Stampante stampanteCorrente(const QString &documento, QString *file = nullptr);
// The file that copy n (from 1) of a printout to the PDF file `file` goes into.
QString fileDellaCopia(const QString &file, int copia);

enum class Esito { Stampata, Annullata, Fallita };
// Prints the form `copie` times through the engine. A copy that fails is
// aborted (nothing of it is sent) and ends the print.
Esito stampaCopie(const Modulo &m, int copie, const Stampante &stampante);

// The message of a failed print.
void segnalaErroreStampa(QWidget *parent);

} // namespace printing
