// A shared object that is no macro library: it lacks Main.
extern "C" __attribute__((visibility("default"))) int NotMain() { return 0; }
