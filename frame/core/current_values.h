#pragma once
#include <QDate>
#include <QString>

// The program-wide current values: who works, on which establishment and employer, in which month,
// and what the menu hands to the module it opens. Every form reads them through atual().
//
// Other names for the same values, as some modules call them:
//   cadastromensal = novotrabalhador; alertarescisao = avisosrescisao;
//   exportacaosemleiaute = dispensaavisoleiaute; arquivocompetencia = tipodearquivo;
//   documentoeditor = arquivoeditor.
struct ValoresAtuais {
    QString titulosistema = " FOLHA DE PAGAMENTO (REMVARA ESOCIAL)";
    QString versaosistema = "6.0.0.0";

    QDate competenciaatual;
    int anocompetencia = 0;
    QString competenciatexto;

    int usuarioatual = 0;
    QString loginusuario;
    int tipousuario = 0; // 0 user, 1 manager, 2 supervisor
    bool podeexcluirempresa = false;
    bool podeinserirfuncionario = false;
    bool podealterarfuncionario = false;
    bool podeexcluirfuncionario = false;
    bool podedesligarfuncionario = false;
    bool autorizacaosupervisor = false;

    int empresaatual = 0;
    int empregadoratual = 0;
    QString nomeempresa;
    int tipoinscricao = 0; // 0 CNPJ, 1 CEI/CNO, 2 CPF/CAEPF
    QString inscricaoempresa;
    QString inscricaoempresa2;
    QString inscricaoformatada;
    QString raizcnpj;
    QString filialcnpj;
    QString digitocnpj;
    QString cidadeempresa;
    int ufempresa = 0;
    int modohoras = 0;
    bool restricaocentro = false;
    int empresamatriz = 0;
    int planocentro = 0;
    QString mascaracentro;
    int niveiscentro = 0;
    QString nomeanuenio;
    QString nomebienio;
    QString nometrienio;
    QString nomequinquenio;
    QString nomeitem68;
    QString razaoempregador;
    QString inscricaoempregador;
    int planocentroempregador = 0;
    QString nomeplanoempregador;
    bool usacontabilidade = false;
    // The integrated accounting system's plan, loaded by the accounting layout builder and export.
    int codigoplanocontas = 0;
    int codigoplanocentros = 0;
    QString mascaraconta;
    QString mascaracentrocontabil;
    int niveisconta = 0;
    int niveiscentrocontabil = 0;
    int empresahistorico = 0;
    int ordemcentrovinculado = 0;
    bool alertarescisao = false;
    bool exportacaosemleiaute = false;
    QString bancoesocial;

    int tipodecalculo = 0;
    int modulochamador = 0;
    int tipotrabalhador = 0;
    int codigoselecionado = 0;
    bool cadastromensal = false;
    int arquivocompetencia = 0;
    int tipotransferencia = 0;
    QString documentoeditor;
    int senhaserradas = 0; // wrong passwords in a row in the authorisation boxes (esperaantesdasenha)
};

ValoresAtuais& atual();

// Back to the values the program has before the main window is shown (tests start from here).
void limparValoresAtuais();
