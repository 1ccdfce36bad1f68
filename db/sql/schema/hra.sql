-- Contractual working hours of an employer: morning start, lunch, afternoon start and leaving time
-- ("08:00", "12:00", "13:00", "17:00"; an afternoon of ":" when the day has one shift).
CREATE TABLE hra (
  empreg  INTEGER NOT NULL,
  hracod  INTEGER NOT NULL,
  hraman  VARCHAR(5),
  hraalm  VARCHAR(5),
  hratde  VARCHAR(5),
  hrasda  VARCHAR(5),
  -- 1 active, 9 deleted.
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_hra PRIMARY KEY (empreg, hracod)
);
