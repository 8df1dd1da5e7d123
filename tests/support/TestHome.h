#pragma once

#include <QString>

namespace pelm::test {

// Every test runs with a home folder and an automatic-backup folder of its own, both temporary,
// so that nothing a test does can reach the studio's own files (~/qvbak and the rest of the home).
// A test that leaves anything in its home folder fails, naming what it left there: a program path
// that falls back to the home folder would have written it into the real one.
//
// Called by the tests' main() before anything else; the desktop's cache and settings folders
// (fonts, Qt's own settings) are pointed at a temporary folder of the run, outside the home.
void UseTemporaryHomes();

// The automatic-backup folder of the running test (made when the test starts, gone after it).
QString TestBackupFolder();

} // namespace pelm::test
