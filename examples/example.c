/* A host in plain C. */
#include <stdio.h>

#include "quendo32.h"

int main(void) {
    char folder[QUENDO_FOLDER_ROOM];
    SETDLLPATH(folder);
    printf("QUENDO32 was loaded from %s\n", folder);
    return 0;
}
