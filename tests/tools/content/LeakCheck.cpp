/// Fontconfig's patterns look lost to the leak checker; see engine/text/Fonts.cpp, which these tests do not link.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
