-- Notice periods given to workers as sent to eSocial: a row per notice (resavp), active (ativo 1) until it
-- is cancelled, sent once eSocial received it (enviado 1); situacao 0 is a notice in force.
CREATE TABLE avp (
  empreg     INTEGER NOT NULL,
  funemp     INTEGER NOT NULL,
  funcod     INTEGER NOT NULL,
  resavp     DATE NOT NULL,
  resafa     DATE,
  situacao   SMALLINT DEFAULT 0 NOT NULL,
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  enviado    SMALLINT DEFAULT 0 NOT NULL,
  protocolo  VARCHAR(60),
  recibo     VARCHAR(40),
  CONSTRAINT pk_avp PRIMARY KEY (empreg, funemp, funcod, resavp)
);

CREATE INDEX ix_avp_funcod ON avp (empreg, funcod);
