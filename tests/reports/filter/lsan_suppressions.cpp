// Under LeakSanitizer: fontconfig keeps a cache for the life of the process (Qt's text layout
// loads it); it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
