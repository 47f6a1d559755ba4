/*
 * Returns the text of the TONALUX_VERSION macro, fixed when this is compiled.
 */
#include "core/ProgramVersion.h"

const char* ProgramVersion()
{
    return TONALUX_VERSION;
}
