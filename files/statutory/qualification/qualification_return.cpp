#include "files/statutory/qualification/qualification_return.h"

#include "frame/fields/registration_checks.h"
#include "frame/options/text_files.h"
#include "frame/routines/text_routines.h"
#include "frame/spreadsheet/workbook_writer.h"

#include <xlsxwriter.h>

#include <algorithm>

namespace {
struct Codigo {
    const char* valido;   // the text of "0"
    const char* invalido; // the text of any other value
};
// Fields 4 to 20; the last one has texts of its own for 1 to 3.
const Codigo codigos[] = {{"OK (Valido)", "NIS Invalido"},
                          {"OK (Valido)", "CPF Inválido"},
                          {"OK (Valido)", "NOME Inválido"},
                          {"OK (Valido)", "NCTO Inválido"},
                          {"OK (Sem Inconsistencia)", "NIS Inconsistente"},
                          {"OK (Sem Divergencia)", "Data Ncto Divergente no CNIS"},
                          {"OK (Não Consta Obito no CNIS)", "NIS Com Obito no CNIS"},
                          {"OK (Sem Divergencia)", "CPF Informado divergente no CNIS"},
                          {"OK (Preenchido no Cnis)", "CPF Não Preenchido no CNIS"},
                          {"OK (Cadastrado)", "CPF Não Consta no Cadastro CPF"},
                          {"OK (Valido)", "CPF Informado Nulo no Cadastro CPF"},
                          {"OK (Normal)", "CPF Cancelado no Cadastro CPF"},
                          {"OK (Sem Suspensao)", "CPF Informado Suspenso no Cadastro CPF"},
                          {"OK (Sem Divergência)", "Ncto Divergente no Cadastro CPF"},
                          {"OK (Sem Divergência)", "Nome Divergente no Cadastro CPF"},
                          {"OK (DADOS CORRETOS)", "Procurar Conveniadas da RFB"},
                          {"OK (DADOS CORRETOS)", nullptr}};

} // namespace

const QStringList& titulosdaqualificacao() {
    static const QStringList t = {
        "Funcionários", "Nis", "Cpf", "Nascimento", "Código Nis", "Código Cpf", "Nome", "Data Ncto",
        "NIS (Consistência)", "Ncto (Divergência CNIS)", "NIS (Óbito CNIS)", "CPF (Divergência CNIS)",
        "CPF (Preenchimento CNIS)", "Cadastro do CPF", "CPF (Nulo no Cadastro)", "CPF (Cancelado no Cadastro)",
        "CPF (Suspenso no Cadastro)", "Ncto (Divergente no Cadastro CPF)", "Nome (Divergente no Cadastro CPF)",
        "Orientação CPF", "Orientação NIS"};
    return t;
}

const QStringList& legendasdaqualificacao() {
    static const QStringList t = {
        "Validade do Nis",  "Validade do Cpf",       "Validade do Nome", "Validade Ncto",     "Consistência Nis",
        "Divergência Ncto (Nis)", "Óbito Nis (Cnis)", "Cpf (Divergência)", "Cpf (Cnis)",    "Cpf (Cadastro)",
        "Cpf (Valido/Invalido)",  "Cpf (Situacao)",   "Cpf (Suspensao)",  "Cpf (Data Ncto)", "Cpf (Nome)",
        "Orientação CPF:",  "Orientação NIS:"};
    return t;
}

QString nascimentoformatado(const QString& data) {
    if (data.isEmpty()) return {};
    return data.mid(0, 2) + "/" + data.mid(2, 2) + "/" + data.mid(4, 4);
}

QString textodocodigo(int campo, const QString& codigo) {
    const Codigo& c = codigos[campo - 4];
    if (codigo == "0") return QString::fromUtf8(c.valido);
    if (campo == 20) {
        if (codigo == "1") return "Atualizar NIS no INSS";
        if (codigo == "2") return "Atualizar o Cadastro NIS em Uma Agencia da Caixa";
        if (codigo == "3") return "Atualizar o Cadastro NIS em Uma Agencia do Banco do Brasil";
        return codigo;
    }
    return QString::fromUtf8(c.invalido);
}

std::optional<RetornoDaQualificacao> linhadaqualificacao(const QString& linha) {
    if (linha.isEmpty()) return std::nullopt;
    const QString cpf = itemdalista(linha, 0), nis = itemdalista(linha, 1);
    if (!(cpf.isEmpty() || validarcpf(cpf) || validarpis(nis))) return std::nullopt;
    RetornoDaQualificacao r;
    r.cpf = cpfformatado(cpf).left(14);
    r.nis = pisformatado(nis).left(14);
    r.nome = itemdalista(linha, 2).left(60);
    r.dn = nascimentoformatado(itemdalista(linha, 3)).left(10);
    for (int campo = 4; campo <= 20; ++campo)
        r.codigos << textodocodigo(campo, itemdalista(linha, campo)).left(60);
    return r;
}

std::optional<QList<RetornoDaQualificacao>> lerretornodaqualificacao(const QString& arquivo,
                                                                     QList<RetornoDaQualificacao>* lido) {
    ArquivoTexto texto;
    if (!abrirarquivotexto(arquivo, texto, 0, false)) return std::nullopt;
    QList<RetornoDaQualificacao> lista;
    const auto ordenar = [&lista] {
        std::stable_sort(lista.begin(), lista.end(),
                         [](const RetornoDaQualificacao& a, const RetornoDaQualificacao& b) { return a.nome < b.nome; });
    };
    QString linha;
    try {
        while (lerlinha(arquivo, texto, linha, true))
            if (const auto r = linhadaqualificacao(linha)) lista.append(*r);
    } catch (...) {
        fechararquivotexto(texto);
        ordenar();
        if (lido) *lido = lista;
        throw;
    }
    fechararquivotexto(texto);
    ordenar();
    return lista;
}

void gravarplanilhadaqualificacao(const QString& arquivo, const QList<RetornoDaQualificacao>& lista) {
    writeWorkbook(arquivo, [&](lxw_workbook* livro) {
        lxw_worksheet* folha = workbook_add_worksheet(livro, "Qualificacao");
        const QStringList& titulos = titulosdaqualificacao();
        for (int c = 0; c < titulos.size(); ++c)
            worksheet_write_string(folha, 0, lxw_col_t(c), titulos[c].toUtf8().constData(), nullptr);
        for (int i = 0; i < lista.size(); ++i) {
            const RetornoDaQualificacao& r = lista[i];
            const QStringList valores = QStringList{r.nome, r.nis, r.cpf, r.dn} + r.codigos;
            for (int c = 0; c < valores.size(); ++c)
                worksheet_write_string(folha, lxw_row_t(i + 1), lxw_col_t(c), valores[c].toUtf8().constData(), nullptr);
        }
        worksheet_set_column(folha, 0, 0, 40, nullptr);
        worksheet_set_column(folha, 1, lxw_col_t(titulos.size() - 1), 22, nullptr);
    });
}
