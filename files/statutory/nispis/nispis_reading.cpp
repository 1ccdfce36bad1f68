#include "files/statutory/nispis/nispis_reading.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/registration_checks.h"
#include "frame/options/text_files.h"

#include <algorithm>
#include <stdexcept>

void abrirsempisdonis(Dataset& funcionarios, int emp) {
    funcionarios.setSql(
        "select f.funemp, f.funcod, f.funnom, f.funadm, f.funmat, f.funnct, f.funmae, f.frepai, f.funmun, f.funcpf, "
        "f.funtit, f.funzon, f.funsec, f.funrge, f.funoem, f.fundrg, f.funssp, f.functp, f.funser, f.funufc, "
        "f.fundec, f.fundce, f.funmce, f.funmuc, f.funuec, f.funcce, f.funlce, f.funfce, f.funpas, f.funupa, "
        "f.fundpa, f.funopa, f.funppa, f.funche, f.funpna, f.fundna, f.funnri, f.funoer, f.funufr, f.funder, "
        "f.funddd, f.funfon, f.funcel, f.funema, f.funcep, f.funend, f.funnum, f.funcpm, f.funbai, f.funest, "
        "f.funcid, f.funcxp, f.funccx, f.funnac, f.funnex, f.funrgc, f.funpis, f.funcme, "
        "(select m.numero from sp_mascaras (4, f.funpis) m) as fun_pis, "
        "cast(case f.funcor when 0 then '5' when 1 then '1' when 2 then '2' when 3 then '4' when 4 then '3' "
        "else '1' end as varchar(1)) as codcor, "
        "cast(case f.funtce when 0 then '91' when 1 then '92' when 3 then '95' when 4 then '98' end as varchar(2)) "
        "as codtce, "
        "cast(case when f.funesc between 0 and 11 then lpad(f.funesc + 1, 2, '0') end as varchar(2)) as codesc, "
        "cast(case when f.funciv between 0 and 8 then lpad(f.funciv + 1, 2, '0') else '01' end as varchar(2)) "
        "as codciv, "
        "cast(case when f.funsex=0 then 'M' else 'F' end as varchar(1)) as codsex "
        "from fun f where f.funemp=:emp and f.ativo=1 and f.funcon<=82 and f.funtfu in (0, 1, 2, 3, 7) "
        "and f.funpis='' order by f.funnom");
    funcionarios.setParam("emp", emp);
    funcionarios.open();
}

TextosDosCodigosNis textosdeerrosnis(Connection& conexao) {
    return [&conexao](const QString& codigo) {
        Dataset q(conexao);
        q.setSql("select descricao, acao from errosnis where codigo=:cod");
        q.setParam("cod", codigo);
        q.open();
        if (q.isEmpty()) return TextoDoCodigoNis{};
        return TextoDoCodigoNis{q.field("descricao").asString(), q.field("acao").asString()};
    };
}

namespace {
// Characters from position `de` (counted from 1) to `ate`.
QString trecho(const QString& linha, int de, int ate) {
    return linha.mid(de - 1, ate - de + 1);
}
int numero(const QString& texto) {
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok) throw std::runtime_error(("'" + texto + "' is not a valid integer value").toStdString());
    return n;
}
} // namespace

std::optional<RetornoNis> lerretornonis(const QString& arquivo, const TextosDosCodigosNis& textos, RetornoNis* lido) {
    ArquivoTexto texto;
    if (!abrirarquivotexto(arquivo, texto, 0, false)) return std::nullopt;
    RetornoNis r;
    QString linha, nome, pis;
    const auto ordenar = [&r] {
        std::stable_sort(r.funcionarios.begin(), r.funcionarios.end(),
                         [](const TrabalhadorDoRetornoNis& a, const TrabalhadorDoRetornoNis& b) { return a.funnom < b.funnom; });
    };
    // The worker the admission lines date: the one read last.
    int atual = -1;
    try {
        while (lerlinha(arquivo, texto, linha, true)) {
            if (linha.isEmpty()) continue;
            if (trecho(linha, 46, 49) == "0195") {
                nome = trecho(linha, 54, 113);
                pis = trecho(linha, 266, 276);
                const QString formatado = pis.mid(0, 2) + "." + pis.mid(2, 5) + "." + pis.mid(7, 3) + "-" + pis.mid(10, 1);
                r.funcionarios.append({nome, QDate(), formatado, pis});
                atual = int(r.funcionarios.size()) - 1;
                pis = formatado;
            } else if (trecho(linha, 46, 51) == "029202") {
                const QDate d(numero(trecho(linha, 58, 61)), numero(trecho(linha, 56, 57)), numero(trecho(linha, 54, 55)));
                if (!d.isValid())
                    throw std::runtime_error(("'" + trecho(linha, 54, 61) + "' is not a valid date").toStdString());
                if (atual >= 0) r.funcionarios[atual].funadm = d;
            } else {
                const QString erro = trecho(linha, 277, 280), campo = trecho(linha, 46, 51);
                if (erro == "0000" || campo == "090200") continue;
                const TextoDoCodigoNis e = textos ? textos(erro) : TextoDoCodigoNis{};
                const TextoDoCodigoNis c = textos ? textos(campo) : TextoDoCodigoNis{};
                r.erros.append({int(r.erros.size()) + 1, nome, pis, campo, erro, c.descricao, e.descricao, e.acao,
                                trecho(linha, 54, 233)});
            }
        }
    } catch (...) {
        fechararquivotexto(texto);
        ordenar();
        if (lido) *lido = r;
        throw;
    }
    fechararquivotexto(texto);
    ordenar();
    return r;
}

GravacaoDosPisNis gravarpisdoretorno(Connection& conexao, int emp, const QList<TrabalhadorDoRetornoNis>& retornados) {
    return runWrite(conexao, [&] {
        GravacaoDosPisNis g;
        Dataset procura(conexao);
        procura.setSql("select f.funcod from fun f where f.funemp=:emp and upper(trim(f.funnom))=:nom "
                       "and f.funadm=:adm and trim(f.funpis)=''");
        Dataset grava(conexao);
        grava.setSql("update fun set funpis=:pis where funemp=:emp and funcod=:cod and trim(funpis)=''");
        for (const TrabalhadorDoRetornoNis& t : retornados) {
            const QString nome = t.funnom.trimmed().toUpper();
            const auto recusar = [&](const QString& motivo) {
                g.naogravados.append({t.funnom.trimmed(), t.fun_pis, t.funadm, motivo});
            };
            if (t.funpis.size() != 11 || !validarpis(t.funpis)) {
                recusar(QString::fromUtf8("PIS Inválido"));
                continue;
            }
            if (!t.funadm.isValid()) {
                recusar(QString::fromUtf8("Sem Data de Admissão no Retorno"));
                continue;
            }
            procura.setParam("emp", emp);
            procura.setParam("nom", nome);
            procura.setParam("adm", t.funadm);
            procura.open();
            QList<int> achados;
            for (procura.first(); !procura.eof(); procura.next())
                achados.append(procura.field("funcod").asInteger());
            procura.close();
            if (achados.isEmpty()) {
                recusar(QString::fromUtf8("Não Localizado Sem PIS no Estabelecimento"));
                continue;
            }
            if (achados.size() > 1) {
                recusar(QString::fromUtf8("Localizado em Mais de Um Cadastro"));
                continue;
            }
            grava.setParam("pis", t.funpis);
            grava.setParam("emp", emp);
            grava.setParam("cod", achados.first());
            grava.exec();
            ++g.gravados;
        }
        return g;
    });
}
