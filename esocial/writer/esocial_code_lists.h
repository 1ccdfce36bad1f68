#pragma once

// Code lists the eSocial configuration stores.

// Form of issue; codes "1" to "9" in this order.
enum TpcnTipoEmissao {
    teNormal,
    teContingencia,
    teSCAN,
    teDPEC,
    teFSDA,
    teSVCAN,
    teSVCRS,
    teSVCSP,
    teOffLine
};

// Environment: production (code 1) or restricted production (code 2).
enum TpcnTipoAmbiente { taProducao, taHomologacao };

// Layout version of the events.
enum TVersaoeSocial { ve02_04_01, ve02_04_02, ve02_05_00 };

// Kind of employer.
enum TEmpregador {
    tePessoaJuridica,
    teOrgaoPublico,
    tePessoaFisica,
    teOrgaoPublicoExecutivoFederal,
    teOrgaoPublicoLegislativoFederal,
    teOrgaoPublicoJudiciarioFederal,
    teOrgaoPublicoAutonomoFederal
};
