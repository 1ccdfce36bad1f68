#pragma once
#include <QString>

// Where a connection goes: the five keys of an ini section. An empty host means the embedded engine
// opens the database file directly.
struct ConnectionSettings {
    QString hostName;
    int port = 0;
    QString database;
    QString user;
    QString password;
};
