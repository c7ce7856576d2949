// The carrier of a shared precompiled header (cmake/precompiled.cmake): the header is made
// while this target builds; the file itself adds no code.
