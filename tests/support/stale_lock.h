#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A lock folder of the embedded engine holding a stale lock, as a program killed while it held one leaves
// it: another program (isql-fb) stays attached to a database of its own through the folder, and the mutex
// of the folder's trace memory is marked held by a thread that no longer exists. Every attach through the
// folder then waits for ever. The destructor frees the mutex and ends the other program.
class StaleLockFolder {
public:
    StaleLockFolder();
    ~StaleLockFolder();
    StaleLockFolder(const StaleLockFolder&) = delete;
    StaleLockFolder& operator=(const StaleLockFolder&) = delete;

    // True when isql-fb, which holds the folder in use, is installed.
    static bool available();
    QString path() const { return folder_.path(); }
    // The environment of a program that uses the folder.
    QProcessEnvironment environment() const;

private:
    void setTraceMutex(int lockWord, int owner);

    QTemporaryDir folder_;
    QTemporaryDir databases_;
    std::unique_ptr<QProcess> holder_;
};
