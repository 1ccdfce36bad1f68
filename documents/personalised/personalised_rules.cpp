/*
 * Prepares the printing of personalised models: it opens the worker rows chosen by the options,
 * lists the model files of a folder and merges one worker into one model. The worker statement is
 * built from a fixed column list plus conditions that depend on the options. The row on which the
 * dataset stands then feeds lerdadospersonalizados, whose DadosContrato modelopersonalizado puts
 * into the rich text. The dataset must therefore be open and on the wanted row before the data are
 * read.
 */
#include "documents/personalised/personalised_rules.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"
#include "frame/text/rtf_document.h"

#include <QCollator>

#include <algorithm>
#include <QDir>
#include <QFile>

namespace {

// The registry's current values of the worker; funcaoatual and centroatual repeat funcao and centro, so
// that the documents' fill takes the current position and centre for both of its fields.
const QString camposfuncionario =
    "select funemp, funcod, funnom, funadm, funmat, funex1, funex2, functp, funser, funufc, funsal, funnct, "
    "funrge, funend, funnum, funbai, funcid, funest, funpag, funmae, funcbo, funtit, funzon, funcnc, funenc, "
    "funsec, funddd, funfon, funsin, funpcc, funtur, funcmo, funccm, funche, funcre, funccr, funcrt, "
    "funper, funrel, funvem, funcat, funvim, funpre, funvat, funalm, funadt, fundef, funpin, funnot, "
    "case when f.funtfu=7 then 1 else 0 end as funpro, funhat, funcao, funsex, funoem, funvcm, centro, nturno, "
    "funnbc, funcef, funpen, funcag, funcco, funcfg, sindic, nbanco, nagenc, ncausa, resafa, frepai, frenap, "
    "frenam, frecam, freccb, case when f.fundna is not null and f.fundna>'1900-01-01' then 1 else 0 end as frenab, "
    "fretfb, frenrg, freqfb, frecab, frepes, frealt, freolh, fresin, funftr, funssp, fundrg, funcpm, funcel, "
    "funema, fundec, f.funcao as funcaoatual, f.centro as centroatual, "
    "(select numero from sp_mascaras (4, f.funpis)) as funpis, "
    "(select numero from sp_mascaras (3, f.funcpf)) as funcpf, "
    "case when funcep <> '' then vkt_copy (funcep, 1, 5) || '-' || vkt_copy (funcep, 6, 3) "
    "else vkt_space (9) end as funcep, "
    "case funciv when 0 then 'Solteiro' when 1 then 'Casado' when 2 then 'Divorciado' when 3 then 'Sep. Judic.' "
    "when 4 then 'Viúvo' when 5 then 'União Est.' when 6 then 'Casado CTB' when 7 then 'Casado SCB' "
    "when 8 then 'Casado CPB' when 9 then 'Outros' end as funciv, "
    "case funesc when 0 then 'Analfabeto' when 1 then 'Até a 4ª série incompleta do ensino fundamental' "
    "when 2 then 'Com a 4ª série completa do ensino fundamental' "
    "when 3 then 'De a 5ª a 8ª série incompleta do ensino fundamental' when 4 then 'Ensino fundamental completo' "
    "when 5 then 'Ensino médio incompleto' when 6 then 'Ensino médio completo' when 7 then 'Superior incompleto' "
    "when 8 then 'Superior completo' when 9 then 'Pos-Graduacao Completa' when 10 then 'Mestrado' "
    "when 11 then 'Doutorado' end as funesc, "
    "case funcor when 1 then 'Preta' when 2 then 'Parda' when 3 then 'Amarela' when 4 then 'Indigena' "
    "when 5 then 'Não Informado' else 'Branca' end as funcor, "
    "case when funsin > 0 then (select vkt_padl (cast (sindis as varchar (2)), '0', 2) from sin s "
    "where sinemp=f.funemp and s.sincod=f.funsin) else vkt_space (2) end as sindis, "
    "coalesce ((select first 1 d.fdenom from fde d where d.fdeemp=f.funemp and d.fdecod=f.funcod and d.ativo=1 "
    "and d.fdepar=0), vkt_space (50)) as fdenom, "
    "coalesce ((select first 1 cast (d.fdenct as varchar(10)) from fde d where d.fdeemp=f.funemp "
    "and d.fdecod=f.funcod and d.ativo=1 and d.fdepar=0), vkt_space (10)) as fdenct ";

} // namespace

// Builds the SQL in pieces and then binds the parameters under the same conditions, so that each
// placeholder gets its value and no value is bound to a placeholder the text lacks. A new
// condition needs its change in both halves.
void abrirfuncionariospersonalizados(Dataset& funcionarios, const OpcoesPersonalizadas& o, int empresa,
                                     const QString& pcccta) {
    funcionarios.close();
    QString sql = camposfuncionario;
    // The outer parentheses hold the two alternatives together: admitted from :ini on, or with
    // resafa between :ini and :fin. Without them the funtfu and functa conditions appended below
    // would restrict the second alternative alone.
    if (o.opcao == 6)
        sql += "from fun f where ((funemp=:emp and ativo=1 and funadm>=:ini) or "
               "(funemp=:emp and ativo=1 and resafa>=:ini and resafa<=:fin)) ";
    else {
        sql += pcccta.isEmpty() ? "from fun f where funemp=:emp and ativo=1 " : "from fun f where funemp=:emp and f.ativo=1 ";
        // Option 7 falls to the default and option 5 has no case either, so neither gets a
        // condition on funcon.
        switch (o.opcao) {
        case 0: sql += "and funcon<=80 "; break;
        case 1: sql += "and funcon<=80 and funsfe=1 "; break;
        case 2: sql += "and funcon>=1 and funcon<=6 "; break;
        case 3: sql += "and funcon>=81 and funcon<=83 "; break;
        case 4: sql += "and funcon=99 "; break;
        default: break;
        }
        // Option 5 takes admissions from the competence date on; the others take those up to the
        // month's last day. With a competence of 01/03/2024 that is funadm>=01/03/2024 against
        // funadm<=31/03/2024.
        sql += o.opcao == 5 ? "and funadm>=:ini " : "and funadm<=:adm ";
    }
    // A selection outside 0 to 8, such as 9 or the -1 of an empty choice, drops the funtfu
    // condition and its parameter.
    const bool todos = o.selecao < 0 || o.selecao > 8;
    if (!todos) sql += " and funtfu=:tfu";
    if (!pcccta.isEmpty()) sql += " and functa starting with :pcc";
    sql += " order by funnom";
    funcionarios.setSql(sql);
    funcionarios.clearParams();
    funcionarios.setParam("emp", empresa);
    if (o.opcao == 5 || o.opcao == 6) funcionarios.setParam("ini", o.competencia);
    else funcionarios.setParam("adm", ultimodiadomes(o.competencia));
    if (o.opcao == 6) funcionarios.setParam("fin", ultimodiadomes(o.competencia));
    if (!todos) funcionarios.setParam("tfu", o.selecao);
    if (!pcccta.isEmpty()) funcionarios.setParam("pcc", pcccta);
    funcionarios.open();
    funcionarios.first();
}

// Hidden and system files are asked for explicitly, because QDir leaves them out by default. The
// dot is part of the compared ending, so with "rtf" the file "Carta.RTF" is taken and "cartartf"
// is not.
QStringList buscararquivosdomodelo(const QString& pasta, const QString& extensao) {
    QStringList arquivos;
    const QString fim = "." + extensao.toLower();
    for (const QFileInfo& i : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (i.fileName().toLower().endsWith(fim)) arquivos << i.fileName();
    // QDir's own order is replaced by a collated one that ignores case and follows the locale, so
    // accented names are not pushed behind the letter z.
    QCollator ordem;
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(arquivos.begin(), arquivos.end(), ordem);
    return arquivos;
}

// "Carta.v2.rtf" gives "Carta"; a name without a dot comes back whole.
QString titulodomodelopersonalizado(const QString& arquivo) { return arquivo.section('.', 0, 0); }

DadosContrato lerdadospersonalizados(Connection& conexao, const Dataset& funcionarios,
                                     const EmpresaDoDocumento& empresa, const OpcoesPersonalizadas& o,
                                     int empresaatual, int empregador, int plano) {
    OpcoesDaAdmissao a;
    a.modelo = 20;      // not a notice kind: the record keeps 30 days
    a.avisoprevio = 0;  // and no text of notice
    a.outrodia = o.outrodia;
    a.outradata = o.outradata;
    a.competencia = o.competencia;
    AvisoPrevio aviso;
    // lerdadoscontrato also fills an AvisoPrevio, which is dropped here. The notice fields and
    // diacontrato are set after this call, since the shared fill would otherwise overwrite them.
    DadosContrato d = lerdadoscontrato(conexao, funcionarios, empresa, a, empresaatual, empregador, plano, aviso);
    d.avisoprevio = 30;
    d.textoaviso.clear();
    d.diacontrato.clear();
    return d;
}

QByteArray modelopersonalizado(const QString& caminho, const DadosContrato& dados) {
    QFile arquivo(caminho);
    // The file is opened without the text flag, so its bytes reach the merge with their line ends
    // unchanged. Failure to open becomes an RtfError that carries the path and the system's
    // reason.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw RtfError("Não Foi Possível Abrir o Documento " + caminho + ": " + arquivo.errorString());
    return preenchertextortf(arquivo.readAll(), dados);
}
