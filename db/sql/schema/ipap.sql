-- A worker's insalubrity, dangerousness and special-retirement conditions, as dated events: tipo 0
-- insalubrity or dangerousness, 1 special retirement; opcao 0 start, 1 change, 2 end; each tied to a
-- work environment (amb.codamb) and one of its risk factors (fra.conta). sequencia from GEN_IPAP_ID;
-- meseano the competence of the last save. `ativo` 1 active, 9 deleted.
CREATE TABLE ipap (
  empreg     INTEGER NOT NULL,
  funemp     INTEGER NOT NULL,
  funcod     INTEGER NOT NULL,
  sequencia  INTEGER NOT NULL,
  meseano    DATE,
  tipo       SMALLINT DEFAULT 0 NOT NULL,
  opcao      SMALLINT DEFAULT 0 NOT NULL,
  ipdata     DATE,
  codamb     INTEGER DEFAULT 0 NOT NULL,
  fator      VARCHAR(20),
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_ipap PRIMARY KEY (empreg, funemp, funcod, sequencia)
);
