#pragma once

/// Lists the members of a struct that are saved with the world. A member that the file lacks reads as zero or empty, so
/// adding one needs no new file format.
#define QUARN_STORED(...)                                                                                              \
    template<class Visit>                                                                                              \
    void visitStored(Visit&& visit)                                                                                    \
    {                                                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }                                                                                                                  \
    template<class Visit>                                                                                              \
    void visitStored(Visit&& visit) const                                                                              \
    {                                                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }
