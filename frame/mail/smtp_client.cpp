/*
 * Reads the mail server's settings from an ini file and delivers one finished message through
 * libcurl. `sendBySmtp` sets up a single transfer in which `readMessage` feeds the message bytes
 * and `serverReplies` notes the server's last refusal. The call blocks until the transfer ends and
 * keeps no connection for the next one. Its result is turned into a code in the MAPI numbering
 * with a Portuguese text, where a refusal by the server is told apart from a network failure.
 */
#include "frame/mail/smtp_client.h"

#include "frame/core/ini_document.h"

#include <curl/curl.h>

#include <mutex>

namespace {

constexpr long connectTimeoutSeconds = 20;
// A transfer that stalls below one byte a second for this long is given up.
constexpr long stallSeconds = 60;

// Reading position in a message that it only points to; the bytes must stay alive and unchanged
// until the transfer is over.
struct Upload {
    const QByteArray* data;
    qsizetype offset = 0;
};

// libcurl calls this until it returns 0. With a 40000-byte message and a 16384-byte buffer, the
// calls return 16384, 16384 and 7232, and a further one would return 0.
size_t readMessage(char* buffer, size_t size, size_t count, void* userdata) {
    auto* upload = static_cast<Upload*>(userdata);
    const qsizetype left = upload->data->size() - upload->offset;
    const qsizetype n = std::min<qsizetype>(left, static_cast<qsizetype>(size * count));
    memcpy(buffer, upload->data->constData() + upload->offset, static_cast<size_t>(n));
    upload->offset += n;
    return static_cast<size_t>(n);
}

// Keeps the server's last refusal; only what the server says is looked at, never what is sent (the
// login goes out in those lines).
int serverReplies(CURL*, curl_infotype type, char* data, size_t size, void* userdata) {
    // SMTP replies starting with 4 or 5 are temporary or permanent failures: "550 ..." is kept,
    // "250 ..." is ignored. A later refusal replaces an earlier one. The data has no terminating
    // zero, so its size must be passed along.
    if (type == CURLINFO_HEADER_IN) {
        const QString line = QString::fromUtf8(data, static_cast<qsizetype>(size)).trimmed();
        if (line.startsWith('4') || line.startsWith('5')) *static_cast<QString*>(userdata) = line;
    }
    return 0;
}

// Sends can run on worker threads; `call_once` lets one of them do the global set-up while others
// arriving meanwhile wait for it.
void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

int SmtpSettings::effectivePort() const {
    // A configured port wins. Zero or less means "not set", so StartTls with port 0 gives 587.
    if (port > 0) return port;
    switch (security) {
    case Security::None:
        return 25;
    case Security::StartTls:
        return 587;
    case Security::Tls:
        return 465;
    }
    return 587;
}

SmtpSettings readSmtpSettings(const QString& iniFile, const QString& section) {
    const IniDocument ini(iniFile);
    SmtpSettings s;
    s.host = ini.text(section, "Host");
    // `toInt` yields 0 for a blank or non-numeric entry, which `effectivePort` treats as no port
    // given.
    s.port = ini.text(section, "Port").toInt();
    const QString tls = ini.text(section, "TLS").toLower();
    // Text matching neither group, a blank included, leaves `security` at the default set in
    // `SmtpSettings`.
    if (tls == "ssl" || tls == "tls" || tls == "smtps")
        s.security = SmtpSettings::Security::Tls;
    else if (tls == "nao" || tls == "não" || tls == "none" || tls == "0")
        s.security = SmtpSettings::Security::None;
    s.user = ini.text(section, "User");
    s.password = ini.text(section, "Password");
    s.sender = ini.text(section, "Sender");
    return s;
}

SmtpOutcome sendBySmtp(const SmtpSettings& settings, const QString& from, const QStringList& recipients,
                       const QByteArray& message) {
    SmtpOutcome outcome;
    const QString server = QString("%1:%2").arg(settings.host).arg(settings.effectivePort());
    // Checked before libcurl is touched, so no connection is opened. An unencrypted server is
    // still accepted when no user is configured, since then there is no password to send.
    if (settings.security == SmtpSettings::Security::None && !settings.user.isEmpty()) {
        outcome.code = 3;
        outcome.detail = "A senha do servidor de e-mail só é enviada por conexão segura: configure TLS "
                         "(\"starttls\" ou \"ssl\") na seção [smtp] do arquivo de configuração.";
        return outcome;
    }

    initialiseCurl();
    CURL* curl = curl_easy_init();
    if (!curl) {
        outcome.code = 5;
        outcome.detail = "Memória insuficiente para preparar o envio.";
        return outcome;
    }

    // "smtps" encrypts from the first byte. The other two modes start in plain text, and StartTls
    // is upgraded by `CURLOPT_USE_SSL` below.
    const QByteArray url =
        (settings.security == SmtpSettings::Security::Tls ? QByteArray("smtps://") : QByteArray("smtp://")) +
        server.toUtf8();
    const QByteArray fromBytes = "<" + from.toUtf8() + ">";
    const QByteArray user = settings.user.toUtf8();
    QByteArray password = settings.password.toUtf8();
    curl_slist* rcpt = nullptr;
    // `curl_slist_append` copies the string, so the temporary may go away after each step.
    for (const QString& r : recipients)
        rcpt = curl_slist_append(rcpt, ("<" + r.toUtf8() + ">").constData());

    // libcurl keeps bare pointers to `upload`, `refusal` and `errorBuffer`, so all three must
    // outlive the transfer.
    Upload upload{&message};
    QString refusal;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Stops libcurl from using signals for its timeouts, which matters because this can run on a
    // worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    // `CURLUSESSL_ALL` makes the transfer fail when the server can't switch to TLS, instead of
    // carrying on unencrypted.
    if (settings.security == SmtpSettings::Security::StartTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, (long)CURLUSESSL_ALL);
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, fromBytes.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, serverReplies);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &refusal);
    // Without verbose mode libcurl never calls the debug function, and `refusal` would stay empty.
    // With a function set, the trace goes there and not to the standard error stream.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);

    const CURLcode result = curl_easy_perform(curl);
    // libcurl doesn't copy the recipient list, so it can be freed only after the transfer has run.
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    password.fill('\0');

    if (result == CURLE_OK) {
        outcome.sent = true;
        return outcome;
    }
    // These specific results come before any look at `refusal`: a rejected login is reported as
    // code 3 even though the server's refusal was recorded too.
    switch (result) {
    case CURLE_LOGIN_DENIED:
        outcome.code = 3;
        outcome.detail = "O servidor de e-mail " + server + " recusou o usuário ou a senha.";
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        outcome.code = 23;
        outcome.detail = "Não foi possível conectar ao servidor de e-mail " + server + ".";
        break;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        outcome.code = 23;
        outcome.detail = "Não foi possível abrir uma conexão segura com o servidor de e-mail " + server + ".";
        break;
    default:
        // A recorded refusal gives code 2 and shows the server's own words. Otherwise it is code
        // 23 with libcurl's detailed message, or its general text for the result when the error
        // buffer is empty.
        outcome.code = refusal.isEmpty() ? 23 : 2;
        outcome.detail =
            !refusal.isEmpty()
                ? "O servidor de e-mail recusou a mensagem: " + refusal
                : "Falha na comunicação com o servidor de e-mail " + server + ": " +
                      QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
        break;
    }
    return outcome;
}
