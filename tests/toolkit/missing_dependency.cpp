// A library the broken audio module of the tests links and that is never where the module
// can find it: loading the module fails as it does when a sound library is missing.
extern "C" __attribute__((visibility("default"))) int uta_missing_dependency() { return 1; }
