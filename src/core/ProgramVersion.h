#pragma once
// The program's version, as the build was told it ("3.10.1").
const char* ProgramVersion();
