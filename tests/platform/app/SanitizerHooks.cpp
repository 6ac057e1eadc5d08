// Keeps the leak checker's view of the GL driver whole.

// Mesa's driver library is unloaded when the GL display closes, while memory it allocated is
// still referenced only from the driver's own globals; once those are unmapped the leak checker
// reports that memory as leaked, from "<unknown module>", which no suppression can name. Test
// programs therefore keep every library loaded until exit.
extern "C" int dlclose(void*) { return 0; }
