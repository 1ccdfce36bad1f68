-- Leaves: funcau 0 active ... 6 without rights.
CREATE TABLE faf (
  empreg  INTEGER,
  funemp  INTEGER NOT NULL,
  funcod  INTEGER NOT NULL,
  afaseq  INTEGER DEFAULT 0 NOT NULL,
  funmac  DATE,
  funafa  DATE NOT NULL,
  funcau  SMALLINT,
  funret  DATE,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  -- The leaves form: traffic accident, observations, medical certificate and its issuer, secondment and
  -- union mandate, eSocial reason, rectification origin and process, and the eSocial send mark.
  afatat       SMALLINT DEFAULT 0 NOT NULL,
  afaobs       VARCHAR(200),
  afacid       VARCHAR(6),
  afaqda       INTEGER DEFAULT 0 NOT NULL,
  medico       VARCHAR(60),
  afaocl       SMALLINT DEFAULT 0 NOT NULL,
  afanoc       VARCHAR(14),
  afaufo       VARCHAR(2),
  cnpjcess     VARCHAR(14),
  onuscess     SMALLINT DEFAULT 0 NOT NULL,
  cnpjsind     VARCHAR(14),
  onussind     SMALLINT DEFAULT 0 NOT NULL,
  codmotafast  VARCHAR(2),
  origretif    SMALLINT DEFAULT 0 NOT NULL,
  retifnrproc  VARCHAR(21),
  mesmomtv     SMALLINT DEFAULT 0 NOT NULL,
  esocau       VARCHAR(2),
  enviado      SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_faf PRIMARY KEY (funemp, funcod, funafa, afaseq)
);
