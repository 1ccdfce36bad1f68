#pragma once
#include <QFile>
#include <QString>

#include <stdexcept>

// A failure to open or read a text file, with the message the user is shown:
// "Não foi possível abrir o arquivo: \n<file>\n\nErro: <code> - <what happened>".
class ErroArquivoTexto : public std::runtime_error {
public:
    ErroArquivoTexto(const QString& mensagem, int codigo);
    QString mensagem() const { return mensagem_; }
    int codigo() const { return codigo_; }

private:
    QString mensagem_;
    int codigo_;
};

// Error codes in the messages (the classic I/O result codes).
namespace codigoarquivo {
inline constexpr int naoencontrado = 2;
inline constexpr int caminhonaoencontrado = 3;
inline constexpr int acessonegado = 5;
inline constexpr int modoinvalido = 12;
inline constexpr int erroleitura = 100;
inline constexpr int naoaberto = 103;
} // namespace codigoarquivo

// A text file read line by line: lines end at "\r\n", "\n" or "\r"; each line is UTF-8, or Latin-1 when
// its bytes are no UTF-8 (files written by older programs).
class ArquivoTexto {
public:
    bool aberto() const { return arquivo_.isOpen(); }
    // True when nothing is left to read (or the file is not open).
    bool fim() const;

private:
    friend bool abrirarquivotexto(const QString&, ArquivoTexto&, int, bool);
    friend bool lerlinha(const QString&, ArquivoTexto&, QString&, bool);
    friend bool fechararquivotexto(ArquivoTexto&);
    QFile arquivo_;
};

// Opens the file for reading; mode 0 read only, 2 read and write (the file must be writable). On failure
// the file is left closed and the error either thrown (repassar) or turned into false.
bool abrirarquivotexto(const QString& nome, ArquivoTexto& arquivo, int modo, bool repassar);
// Reads the next line. False at the end of the file (the file stays open), or on an error, which closes
// the file and is thrown or turned into false as in abrirarquivotexto.
bool lerlinha(const QString& nome, ArquivoTexto& arquivo, QString& linha, bool repassar);
// Closes the file; always true.
bool fechararquivotexto(ArquivoTexto& arquivo);

// Makes sure the folder exists, creating its last level when missing (the parent must exist). True when
// the folder exists afterwards.
bool criarpasta(const QString& caminho);
