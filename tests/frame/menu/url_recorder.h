#pragma once
#include <QObject>
#include <QUrl>

// Receives the URLs the program asks the desktop to open (QDesktopServices::setUrlHandler).
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertas;
public slots:
    void abrir(const QUrl& url) { abertas << url; }
};
