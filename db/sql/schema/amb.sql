-- Work environments of an employer and the risk factors present in each.
CREATE TABLE amb (
  empreg    INTEGER NOT NULL,
  codamb    INTEGER NOT NULL,
  dscamb    VARCHAR(100),
  localamb  SMALLINT DEFAULT 0 NOT NULL,
  tpinsc    SMALLINT DEFAULT 0 NOT NULL,
  nrinsc    VARCHAR(14),
  ativo     SMALLINT DEFAULT 1 NOT NULL,
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_amb PRIMARY KEY (empreg, codamb)
);
