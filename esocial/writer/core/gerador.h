#pragma once
#include "esocial/writer/core/conversions.h"

#include <QString>
#include <QStringList>

// The options of the XML writer; the eSocial events keep the defaults.
struct TGeradorOpcoes {
    QChar DecimalChar = u'.';
    bool SomenteValidar = false;
    bool IdentarXML = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    int NivelIdentacao = 0; // state of the writer, not a setting
    int TamanhoIdentacao = 3;
    bool SuprimirDecimais = false;
    bool TagVaziaNoFormatoResumido = true;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha;
};

// The text writer of the eSocial events: groups and typed fields appended to one growing XML text.
// A field that breaks its length or occurrence rule is still written whole and leaves an alert line;
// only a value that cannot be read as a date or time throws (EVktDFeException naming the tag).
class TGerador {
public:
    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT; // positional text, built only from a loaded layout
    QStringList LayoutArquivoTXT;
    QStringList ListaDeAlertas;
    QString TagNivel; // the groups open around the next field, "<a><b>"
    QString IDNivel;
    TGeradorOpcoes Opcoes;
    QString Prefixo;

    // TAG is the whole inside of the tag: "ideEvento", "/ideEvento", a name with attributes or the XML
    // declaration.
    void wGrupo(const QString& TAG, const QString& ID = {}, bool Identar = true);
    // ocorrencias 1: required, 0: optional. min and max count characters (digits only for decimals).
    void wCampo(TpcnTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
                const ValorCampo& valor, const QString& Descricao = {}, bool ParseTextoXML = true,
                const QString& Atributo = {});
    void wCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& CNPJCPF, bool obrigatorio = true,
                       bool PreencheZeros = true);
    void wCampoCNPJ(const QString& ID, const QString& CNPJ, int cPais, bool obrigatorio);
    void wCampoCPF(const QString& ID, const QString& CPF, int cPais, bool obrigatorio);
    void wAlerta(const QString& ID, const QString& TAG, const QString& Descricao, const QString& Alerta);
    void wTexto(const QString& Texto);
    void wGrupoNFSe(const QString& TAG, const QString& ID = {}, bool Identar = true);
    void wCampoNFSe(TpcnTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
                    const ValorCampo& valor, const QString& Descricao = {}, bool ParseTextoXML = true,
                    const QString& Atributo = {});
    // One line in the 8-bit code page, all or nothing; throws FileOutputError.
    bool SalvarArquivo(const QString& CaminhoArquivo, TpcnFormatoGravacao FormatoGravacao = fgXML);

    void gtNivel(const QString& ID);
    void gtCampo(const QString& Tag, const QString& ConteudoProcessado);
    void gtAjustarRegistros(const QString& ID);

private:
    QString identacao() const { return QString(Opcoes.TamanhoIdentacao * Opcoes.NivelIdentacao, u' '); }
};
