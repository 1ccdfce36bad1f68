/*
 * Fetches one address with libcurl and turns the outcome into a RespostaHttp. requisicaohttp sets
 * up a fresh handle; during the transfer libcurl passes the body to receber piece by piece and
 * asks acompanhar whether to go on. Both can end the transfer through their return value, and
 * Recebido tells an oversized body from other write errors. The outcomes are then tested in order,
 * cancellation first, and only status 200 fills the body.
 */
#include "registries/tables/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct Recebido {
    QByteArray corpo;
    qsizetype limite = 0;
    bool grandedemais = false;
};

// An answer beyond the size limit ends the transfer (the short count is the transfer's error).
size_t receber(char* dados, size_t tamanho, size_t quantidade, void* destino) {
    auto* recebido = static_cast<Recebido*>(destino);
    const qsizetype n = qsizetype(tamanho * quantidade);
    // Checked before appending, so the buffer never passes the limit: with 65536 allowed and 65000
    // held, a piece of 536 bytes still fits and one of 537 ends the transfer.
    if (recebido->corpo.size() + n > recebido->limite) {
        recebido->grandedemais = true;
        return 0;
    }
    recebido->corpo.append(dados, n);
    return size_t(n);
}

// Called by the transfer about once a second at least, also while it waits: a set flag ends it.
int acompanhar(void* cancelar, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(cancelar);
    return flag && flag->load() ? 1 : 0;
}

} // namespace

RespostaHttp requisicaohttp(const QByteArray& url, const QString& servico, int prazoSegundos, qsizetype limite,
                            const std::atomic<bool>* cancelar) {
    static std::once_flag once;
    // libcurl's global set-up has to come before the first handle, and look-ups may start on
    // different threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    RespostaHttp r;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        r.erro = "Não Foi Possível Consultar o " + servico + ": falha ao iniciar a conexão";
        return r;
    }
    Recebido recebido;
    recebido.limite = limite;
    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // An empty proxy string makes libcurl ignore the proxy environment variables too.
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 3L);
    // One limit for the whole exchange, the connection included.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, long(prazoSegundos));
    // Refuses an answer whose announced length is too big; receber covers one that announces none.
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limite));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, receber);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &recebido);
    // libcurl calls acompanhar only while progress reporting is switched on.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, acompanhar);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancelar));
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, erro);
    const CURLcode resultado = curl_easy_perform(curl.get());
    if (resultado == CURLE_ABORTED_BY_CALLBACK) {
        r.cancelada = true;
        return r;
    }
    if (resultado == CURLE_OPERATION_TIMEDOUT) {
        r.erro = QString("O Serviço de Consulta de %1 Não Respondeu em %2 Segundos").arg(servico).arg(prazoSegundos);
        return r;
    }
    if (resultado == CURLE_FILESIZE_EXCEEDED || recebido.grandedemais) {
        r.erro = QString("Resposta do Serviço de Consulta de %1 Grande Demais (Mais de %2 KB)")
                     .arg(servico)
                     .arg(limite / 1024);
        return r;
    }
    if (resultado != CURLE_OK) {
        r.erro = "Não Foi Possível Consultar o " + servico + ": " +
                 QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(resultado)).trimmed();
        return r;
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error page is a completed transfer to libcurl, so the status needs its own test.
    if (status != 200) {
        r.erro = QString("O Serviço de Consulta de %1 Respondeu Com o Erro %2").arg(servico).arg(status);
        return r;
    }
    char* tipo = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &tipo);
    // The text belongs to the handle and is copied before the handle is freed; it is null without
    // the header.
    if (tipo) r.tipo = QByteArray(tipo);
    r.ok = true;
    r.corpo = recebido.corpo;
    return r;
}
