/*
 * Passes the command line to app::eseguiProgramma and returns its result as exit status.
 */
#include "app/Programma.h"

int main(int argc, char *argv[]) { return app::eseguiProgramma(argc, argv); }
