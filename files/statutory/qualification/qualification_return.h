#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A worker of the eSocial qualification's return file: the four data sent, formatted, and the texts of his
// seventeen result codes (fields 4 to 20 of the line).
struct RetornoDaQualificacao {
    QString nome, nis, cpf, dn;
    QStringList codigos;
};

// The column titles of the list (the grid's and the spreadsheet's), the four data and then the codes.
const QStringList& titulosdaqualificacao();
// The captions of the codes in the printed return.
const QStringList& legendasdaqualificacao();

// "01021990" as "01/02/1990": cut at the fixed positions whatever the length (the CPF and the NIS go through
// cpfformatado and pisformatado); an empty value stays empty.
QString nascimentoformatado(const QString& data);
// The text of code `campo` (4 to 20) as the line gives it.
QString textodocodigo(int campo, const QString& codigo);

// A line of the file ("CPF;NIS;NOME;NASCIMENTO;code;..."), or none: an empty line, or one whose CPF is filled
// and invalid while its NIS is invalid (a heading line).
std::optional<RetornoDaQualificacao> linhadaqualificacao(const QString& linha);

// The workers of the file, in name order. None when the file cannot be opened; a read error throws
// ErroArquivoTexto, the workers read so far kept in `lido`.
std::optional<QList<RetornoDaQualificacao>> lerretornodaqualificacao(const QString& arquivo,
                                                                     QList<RetornoDaQualificacao>* lido = nullptr);

// The list as a spreadsheet (one row per worker under the titles), written all or nothing; throws
// FileOutputError.
void gravarplanilhadaqualificacao(const QString& arquivo, const QList<RetornoDaQualificacao>& lista);
