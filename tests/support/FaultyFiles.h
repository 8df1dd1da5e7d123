#pragma once

namespace pelm::test {

// The engine's file layer with a fault on demand. While an instance lives, every file the engine opens
// goes through it (open the connection after it is made, and close it before it goes); an armed fault
// makes every such call fail with the given code, as a full disk (SQLITE_FULL) or a failing device
// (SQLITE_IOERR_WRITE) makes the real layer fail. One instance at a time.
class FaultyFiles {
public:
    enum class Call { Read, Write };

    FaultyFiles();
    ~FaultyFiles();
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;

    void arm(Call call, int code);
    void disarm();
};

} // namespace pelm::test
