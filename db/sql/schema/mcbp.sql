-- Reasons for the end of an own-regime social-security benefit.
CREATE TABLE mcbp (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(200),
  CONSTRAINT pk_mcbp PRIMARY KEY (codigo)
);
