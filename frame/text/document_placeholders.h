#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The document variables of one worker, the one-row record `dadoscontrato` of the main data module:
// every field as the text a document prints. The document forms fill it; the placeholder filler reads it.
struct DadosContrato {
    int empresa = 0;
    int codigo = 0;
    QString nempresa;
    QString ncidade;
    QString endereco;
    QString ncgc;
    QString outradata;
    QString nfuncionario;
    QString nctps;
    QString sctps;
    QString uctps;
    QString dadmissao;
    QString ncargo;
    QString smensal;
    QString nomecentro;
    QString ncto;
    QString npis;
    QString nmat;
    QString nr_g;
    QString ncpf;
    QString endfun;
    QString numerofun;
    QString bairrofun;
    QString cidadefun;
    QString uffun;
    QString cepfun;
    QString extenso;
    QString tsalario;
    QString vctoexperiencia;
    QString vctoexperiencia2;
    QString prazoexperiencia1;
    QString prazoexperiencia2;
    QString demfun;
    QString maefun;
    QString vcbo;
    QString vtit;
    QString vpai;
    QString vcnc;
    QString venc;
    QString vciv;
    QString vddd;
    QString vfon;
    QString fun_cfg;
    QString vdma;
    QString vcnh;
    QString vchc;
    QString vchv;
    QString reservista;
    QString catreservista;
    QString bancofunc;
    QString agenciafunc;
    QString contafunc;
    QString tipocontafunc;
    QString vmdi;
    QString conjugenome;
    QString conjugenct;
    QString cidcentro;
    QString endcentro;
    QString cnpjcentro;
    QString descanso;
    QString turno;
    QString turnosex;
    QString turnosab;
    QString tempoadm1;
    QString tempoadm2;
    int avisoprevio = 0;
    QString textoaviso;
    QString outrodia;
    QString diacontrato;
    QString ncargoatu;
    QString ncentroatu;
};

// One placeholder word of the document models and the field that replaces it; a null field removes the
// word (the asterisk and Sunday's "vdom").
struct MarcadorDocumento {
    const char* palavra;
    QString DadosContrato::*campo;
};

// The placeholders in the order they are replaced: a longer word before a shorter one it begins with.
const std::vector<MarcadorDocumento>& marcadoresdocumento();

// Replaces the placeholder words of a model text by the fields of `dados`, everywhere and without regard
// to case (also inside longer words of the model), and removes every asterisk of the model. The values
// put in are never searched again: a name or an address holding a placeholder word or an asterisk is
// printed as it is.
void preenchertexto(QStringList& linhas, const DadosContrato& dados);

// The same fill on the source of a rich-text (RTF) model: each value is escaped for RTF (\, {, } and
// everything outside ASCII), so that it prints exactly as typed and the model's own markup stays intact;
// only the asterisks of the text go, never the "\*" of an optional destination. A placeholder whose
// letters carry different formats is not one word in the source and stays as written.
QByteArray preenchertextortf(const QByteArray& rtf, const DadosContrato& dados);
