/*
 * Opens, reads line by line and closes text files through the QFile inside the caller's
 * ArquivoTexto, and creates single folders. A failure is first held as a numeric code; the
 * function then closes the file and, as repassar says, throws an ErroArquivoTexto made from that
 * code or returns false. Callers open, call lerlinha until it gives false, then close. With
 * repassar off, aberto() afterwards tells the end of the file (still open) from an error (closed).
 */
#include "frame/options/text_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

ErroArquivoTexto::ErroArquivoTexto(const QString& mensagem, int codigo)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem), codigo_(codigo) {}

namespace {

QString textodocodigo(int codigo) {
    switch (codigo) {
    case codigoarquivo::naoencontrado:
        return "Arquivo não encontrado";
    case codigoarquivo::caminhonaoencontrado:
        return "Caminho não encontrado";
    case codigoarquivo::acessonegado:
        return "Acesso negado";
    case codigoarquivo::modoinvalido:
        return "Modo de abertura inválido";
    case codigoarquivo::erroleitura:
        return "Erro de leitura do arquivo";
    case codigoarquivo::naoaberto:
        return "O arquivo não está aberto";
    }
    return "Erro de entrada e saída";
}

ErroArquivoTexto erro(const char* inicio, const QString& nome, int codigo) {
    return ErroArquivoTexto(QString::fromUtf8(inicio) + "\n" + nome + "\n\nErro: " + QString::number(codigo) +
                                " - " + textodocodigo(codigo),
                            codigo);
}

// Why a file could not be opened, as one of the classic codes.
int codigoabertura(const QString& nome) {
    const QFileInfo info(nome);
    // A name missing from an existing folder gives 2; when its folder is missing too, 3.
    if (!info.exists())
        return info.absoluteDir().exists() ? codigoarquivo::naoencontrado
                                           : codigoarquivo::caminhonaoencontrado;
    // There, but a folder, unreadable, or not writable for mode 2.
    return codigoarquivo::acessonegado;
}

QString decodificar(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The bytes are converted as texto is filled, so hasError() means something only after this
    // line. The decoder is new for each line, so one file may mix both encodings.
    QString texto = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

} // namespace

bool ArquivoTexto::fim() const {
    return !arquivo_.isOpen() || arquivo_.atEnd();
}

bool abrirarquivotexto(const QString& nome, ArquivoTexto& arquivo, int modo, bool repassar) {
    // Qt wants the file closed before its name changes; this lets one ArquivoTexto be opened again
    // for another file.
    arquivo.arquivo_.close();
    arquivo.arquivo_.setFileName(nome);
    int codigo = 0;
    if (modo != 0 && modo != 2)
        codigo = codigoarquivo::modoinvalido;
    else if (QFileInfo(nome).isDir() ||
             !arquivo.arquivo_.open(modo == 0 ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        codigo = codigoabertura(nome);
    if (codigo == 0) return true;
    arquivo.arquivo_.close();
    if (repassar) throw erro("Não foi possível abrir o arquivo: ", nome, codigo);
    return false;
}

bool lerlinha(const QString& nome, ArquivoTexto& arquivo, QString& linha, bool repassar) {
    QFile& f = arquivo.arquivo_;
    int codigo = 0;
    if (!f.isOpen()) {
        codigo = codigoarquivo::naoaberto;
    } else {
        // An error left by an earlier call would make the check after the loop reject a good read.
        f.unsetError();
        QByteArray bytes;
        char c = 0;
        // Tells an empty line from the end of the file: "\n" sets it and yields an empty linha,
        // while at the end no byte comes and linha keeps its old text.
        bool algum = false;
        while (f.getChar(&c)) {
            algum = true;
            if (c == '\n') break;
            if (c == '\r') {
                char proximo = 0;
                // Peeking leaves the b of "a\rb" for the next call, while the "\n" of "a\r\nb" is
                // consumed and makes no extra empty line.
                if (f.peek(&proximo, 1) == 1 && proximo == '\n') f.getChar(&proximo);
                break;
            }
            bytes += c;
        }
        if (f.error() != QFileDevice::NoError)
            codigo = codigoarquivo::erroleitura;
        else if (!algum)
            return false; // end of the file
        else
            linha = decodificar(bytes);
    }
    if (codigo == 0) return true;
    f.close();
    if (repassar) throw erro("Não foi possível ler o arquivo: ", nome, codigo);
    return false;
}

bool fechararquivotexto(ArquivoTexto& arquivo) {
    arquivo.arquivo_.close();
    return true;
}

bool criarpasta(const QString& caminho) {
    const QFileInfo info(caminho);
    if (info.isDir()) return true;
    if (info.exists()) return false; // a file stands in the way
    // mkdir also gives false when the folder already exists, so the second look accepts one
    // created since the check above.
    return QDir().mkdir(caminho) || QFileInfo(caminho).isDir();
}
