// The version the build was configured with, for the game's build label.
extern const char* const kVelmoraVersion = VELMORA_VERSION;
