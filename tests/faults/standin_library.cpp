// A stand-in for a system library (built as libcairo.so.2 and libcups.so.2): a shared object
// of that name that defines none of its functions. Found first along LD_LIBRARY_PATH, it
// makes a module that needs the library fail to load, as on a machine where the library is
// missing or broken.
extern "C" int tavlor_standin_library() { return 0; }
