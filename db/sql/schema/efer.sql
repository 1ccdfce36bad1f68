CREATE TABLE efer (
  empreg  INTEGER NOT NULL,
  fercod  INTEGER NOT NULL,
  feripa  DATE NOT NULL,
  ferper  INTEGER NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  -- The enjoyment period as the vacation calculation recorded it.
  ferfpa  DATE,
  ferigo  DATE,
  ferfgo  DATE,
  ferabo  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ferdte  SMALLINT DEFAULT 0 NOT NULL,
  ferefe  SMALLINT DEFAULT 0 NOT NULL,
  -- The enjoyment's number within the worker (the key of its eSocial leave, S-2230) and its send state.
  ferint  INTEGER DEFAULT 0 NOT NULL,
  enviado SMALLINT DEFAULT 0 NOT NULL,
  protocolo VARCHAR(60),
  recibo  VARCHAR(40)
);

CREATE INDEX ix_efer ON efer (empreg, fercod, feripa, ferper);
