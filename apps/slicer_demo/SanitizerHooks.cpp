// Keeps the leak checker's view of the GL driver whole in sanitizer builds.

// Mesa's driver library is unloaded when the GL display closes, while memory it allocated is
// still referenced only from the driver's own globals; once those are unmapped the leak checker
// reports that memory as leaked from "<unknown module>", which no suppression can name. The
// demo therefore keeps every library loaded until exit when it is built with the sanitizer.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*) {
    return 0;
}
#endif
