-- Employers; their establishments are the rows of emp.
CREATE TABLE empreg (
  codigo              INTEGER NOT NULL,
  nmrazao             VARCHAR(100),
  tpinsc              SMALLINT DEFAULT 0 NOT NULL,
  nrinsc              VARCHAR(14) DEFAULT '' NOT NULL,
  emppcc              INTEGER DEFAULT 0 NOT NULL,
  ativo               SMALLINT DEFAULT 1 NOT NULL,
  -- The eSocial settings of an employer (one row per employer, estab always 0). The settings form
  -- writes it; every eSocial form reads it before it builds, signs or sends anything.
  -- The table and the employer columns may already come from the employers' scripts: each object is
  -- created only when missing.
  empcgc              VARCHAR(14) DEFAULT '' NOT NULL,
  transmissor         VARCHAR(14) DEFAULT '' NOT NULL,
  tipoempregador      SMALLINT DEFAULT 0 NOT NULL,
  -- Tables and columns for the procedures of registries/070_employers_registry.sql:
  -- Employers registry: identification, classification and contact of an employer, the data that only
  -- public bodies give, and the employer's certificates of exemption with their renewal protocols.
  natjurid            VARCHAR(5) DEFAULT '' NOT NULL,
  classtrib           VARCHAR(2) DEFAULT '' NOT NULL,
  indsitpj            SMALLINT DEFAULT 0 NOT NULL,
  indsitpf            SMALLINT DEFAULT 0 NOT NULL,
  indcoop             SMALLINT DEFAULT 0 NOT NULL,
  indconstr           SMALLINT DEFAULT 0 NOT NULL,
  inddesfolha         SMALLINT DEFAULT 0 NOT NULL,
  indoptregeletron    SMALLINT DEFAULT 0 NOT NULL,
  indented            SMALLINT DEFAULT 0 NOT NULL,
  indett              SMALLINT DEFAULT 0 NOT NULL,
  nrregett            VARCHAR(30) DEFAULT '' NOT NULL,
  nmctt               VARCHAR(70) DEFAULT '' NOT NULL,
  cpfctt              VARCHAR(11) DEFAULT '' NOT NULL,
  dddfone             VARCHAR(2) DEFAULT '' NOT NULL,
  fonefixo            VARCHAR(9) DEFAULT '' NOT NULL,
  dddcelular          VARCHAR(2) DEFAULT '' NOT NULL,
  fonecel             VARCHAR(9) DEFAULT '' NOT NULL,
  email               VARCHAR(60) DEFAULT '' NOT NULL,
  dpagto              SMALLINT DEFAULT 1 NOT NULL,
  emprir              SMALLINT DEFAULT 1 NOT NULL,
  cadastro            SMALLINT DEFAULT 0 NOT NULL,
  -- Public bodies only.
  nrsiafi             VARCHAR(6) DEFAULT '' NOT NULL,
  ideefr              SMALLINT DEFAULT 0 NOT NULL,
  cnpjefr             VARCHAR(14) DEFAULT '' NOT NULL,
  nmente              VARCHAR(100) DEFAULT '' NOT NULL,
  codmunic            INTEGER DEFAULT 0 NOT NULL,
  uf                  VARCHAR(2) DEFAULT '' NOT NULL,
  indrpps             SMALLINT DEFAULT 0 NOT NULL,
  subteto             SMALLINT DEFAULT 0 NOT NULL,
  vrsubteto           NUMERIC(18,2) DEFAULT 0 NOT NULL,
  indacordoisenmulta  SMALLINT DEFAULT 0 NOT NULL,
  -- The first competence whose INSS the employer declared in the DCTFWeb (its group's, from 08/2018 to
  -- 10/2021); empty: 10/2021, when the last group entered.
  dctfweb             DATE,
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_empreg PRIMARY KEY (codigo)
);

CREATE INDEX ix_empreg_nrinsc ON empreg (nrinsc, ativo);

-- One active employer per registration number (deleted employers, ativo 9, keep theirs): two
-- workstations registering the same CNPJ or CPF at once make one employer, the second save is refused.
CREATE UNIQUE INDEX ux_empreg_nrinsc ON empreg
  COMPUTED BY (case when ativo = 1 and nrinsc <> '' then nrinsc end);
