#pragma once
#include "files/statutory/responsible.h"
#include "frame/data/money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>

class Connection;

// The SEFIP file "SEFIP.RE" (layout of SEFIP 8.4): 360 positions a line, "*" at the last, CR LF after
// every line, in the ANSI code page. Its content is first prepared into the record tables r00 ... r32, one
// column per field named after the position where it starts; the writer turns the marked rows into
// lines.
//
// Since the competence 03/2024 the FGTS of every employer is declared and collected through FGTS Digital
// (Lei 14.438/2022, Portaria MTE 240/2024), no longer through SEFIP/GFIP: the file serves the competences
// before it.

// A value that cannot go into the file as the layout says: the file (or the preparation) is refused,
// naming whose value and which field, and nothing is written.
class SefipError : public std::runtime_error {
public:
    explicit SefipError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The first competence that FGTS Digital takes.
inline const QDate inicioFgtsDigital{2024, 3, 1};
inline const QString mensagemFgtsDigital = QStringLiteral(
    "A Partir da Competência 03/2024 o FGTS é Declarado e Recolhido Pelo FGTS Digital (Lei 14.438/2022, "
    "Portaria MTE 240/2024): o Arquivo SEFIP Serve Somente às Competências Anteriores");
bool competenciadosefip(const QDate& competencia);

// One field of a record table: its column, where it starts, its width and what it holds (for the
// refusals). Amount fields (kind 'V' of the worker record) are numbers; every other one is text exactly
// as wide as the field.
struct CampoSefip {
    QString coluna;
    int posicao = 0;
    int largura = 0;
    QString conteudo;
    bool valor = false;
};
// The positional columns of a record table ("r00", "r10", "r12", "r20", "r21", "r30", "r32"), in position
// order.
const QList<CampoSefip>& camposdatabela(const QString& tabela);
// The width of a positional column; 0 when the column is none.
int larguradacoluna(const QString& coluna);
// Refuses a text longer than its column, naming the field and whose value it is.
void conferirlargura(const QString& coluna, const QString& valor, const QString& dono);

// A row of a record table, by lower-case column name: texts as stored, amounts as Money.
using LinhaSefip = QHash<QString, QVariant>;

struct TrabalhadorSefip {
    LinhaSefip r30;
    QList<LinhaSefip> movimentos; // r32, in the file's order
};
struct TomadorSefip {
    LinhaSefip r20;
    std::optional<LinhaSefip> r21;
    QList<TrabalhadorSefip> trabalhadores; // in the file's order
};
struct EstabelecimentoSefip {
    LinhaSefip r10, r12;
    int empcdf = 0; // FGTS centralisation: 2 centralised
    QList<TomadorSefip> tomadores;
};

// Record 00: the responsible for the file.
struct CabecalhoSefip {
    int tipo = 1;      // 1 CNPJ, 2 CEI, 3 CPF
    QString inscricao; // 14 digits
    DadosResponsavel responsavel;
    QString uf; // the responsible's state, else the establishment's
    QDate competencia;
    int codigo = 650;
    int modalidade = 1; // 0 FGTS collection, 1 FGTS declaration
    QString fornecedor; // CNPJ of the payroll software's supplier, 14 digits
    // The month's file: the competence (yyyy13 for the 13th), the FGTS and social security indicators and
    // dates and the modality as the month's record 00 holds them ("r00292" … "r00312"), over the fixed ones.
    LinhaSefip domes;
};

struct ArquivoSefip {
    CabecalhoSefip cabecalho;
    // The month's file: the takers' records 20 and 21 (codes other than 115) and the taker's fields of
    // record 30 as prepared. The complementary terminations' file has neither.
    bool domes = false;
    QList<EstabelecimentoSefip> estabelecimentos; // those that contribute
};

// The header's responsible: with "Resp. Global" NÃO the establishment's own responsible (its `emprcp`
// gives the kind by its length: 11 CPF, 12 CEI, otherwise CNPJ); with SIM the single responsible of
// `rsp` (its kind `emptip` + 1) or, when `rsp` is empty, the establishment's row with its own kind and the
// registration typed in the workbench. Registrations are written with their digits only.
CabecalhoSefip cabecalhodosefip(bool respglobal, const std::optional<DadosResponsavel>& unico,
                                const DadosResponsavel& daempresa, int emptip, const QString& empnuf,
                                const QString& empcgcdigitado);

QString registro00(const CabecalhoSefip& c);
QString registro10(const LinhaSefip& r10, int empcdf, int codigo);
QString registro12(const LinhaSefip& r12);
// The taker's records.
QString registro20(const LinhaSefip& r20);
QString registro21(const LinhaSefip& r21);
// Whether record 21 has an amount to declare (compensation or earlier competences above 0).
bool registro21comvalor(const LinhaSefip& r21);
// The worker record; a negative amount refuses the file, naming the worker and the field. Without
// `tomador` the taker's positions 18-32 are blank.
QString registro30(const LinhaSefip& r30, bool tomador = false);
QString registro32(const LinhaSefip& r32, int codigo);
QString registro90();
// The whole file: record 00 before the first establishment, then each establishment's 10 and 12, its
// marked takers (in the month's file, other than code 115, each one's 20 and 21) with their marked workers
// (30) and the workers' movements (32), and 90.
QStringList registrosdosefip(const ArquivoSefip& arquivo);

// What the writer reads: the establishment's rows of the competence, kind of payroll and FPAS under
// the collection code, when the code was prepared and a worker stands under it; only marked takers and
// workers, and only workers with a monthly record of the competence.
std::optional<EstabelecimentoSefip> lerestabelecimentosefip(Connection& conexao, int empresa,
                                                            const QDate& competencia, int esp,
                                                            const QString& fpa, int codigo);
// The establishment's responsible columns (the same names as `rsp`'s).
DadosResponsavel responsaveldaempresa(Connection& conexao, int empresa, int* emptip, QString* empnuf);

// The supplier's CNPJ of positions 328-341: key "CnpjFornecedor" of section "sefip" of the program's ini
// file, 14 zeros when it is not set. A value that is not 14 digits refuses the file.
QString cnpjdofornecedor(const QString& arquivoIni);

// Writes the lines to the path all or nothing (windows-1252, CR LF). Throws FileOutputError or RecordError.
void gravararquivosefip(const QString& caminho, const QStringList& linhas);
