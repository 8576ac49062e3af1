// The program as it starts, up to its log-in window shown on the screen, then
// it ends. Installed beside the program (its folder holds the password store),
// timed as a whole process against bolmeris_minimo, a one-label Qt window:
//
//     farm-bench or /usr/bin/time, under a display: DIR/bolmeris_avvio, DIR/bolmeris_minimo
#include "PrimaEsposizione.h"

#include "app/Programma.h"

int main(int argc, char *argv[])
{
    return app::eseguiProgramma(argc, argv, [](QWidget *login) { bench::fermaAllaPrimaEsposizione(login); });
}
